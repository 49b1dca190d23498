#pragma once
#include <string>
#include <string_view>

namespace skarveld {

// The FlyByWire A320's build information file inside the Community folder.
std::string fbw_build_info_path(std::string_view community_folder);

// `FBW_ver_dev` from that file: 0 when its release line names a stable
// release, 1 for any other release and for a file that is missing or has no
// release line. The release line is the first line (after the file's first
// word) of at least 25 characters that holds "pretty_release_name" at offset
// 5. Reading is bounded, so a huge file or line cannot stall the worker.
int read_fbw_ver_dev(const std::string& path);

}  // namespace skarveld
