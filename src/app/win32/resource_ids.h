#pragma once
// Identifiers of the program's resources, shared by skarveld.rc and the code.
#define IDI_SKARVELD 1
