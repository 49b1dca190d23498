#pragma once

namespace skarveld {

// Operations that tests make fail on purpose, counted: armed with n, the
// n-th such operation from then on fails once, so that a test can walk
// n = 1, 2, ... through every step of a run and check that the program
// recovers from a failure at each. Unarmed, a check costs one atomic load.
// `file_write` counts each step of a whole-file replacement (replace_file).
enum class FaultPoint { port_open, port_read, port_write, file_write };

// Arms `point` to fail its `nth` operation from now (1 = the next one);
// 0 disarms it.
void arm_fault(FaultPoint point, int nth);
// Asked by the operation itself: true when it is the one to fail.
bool fault_due(FaultPoint point);
// Whether the armed failure has happened since `point` was last armed.
bool fault_injected(FaultPoint point);

}  // namespace skarveld
