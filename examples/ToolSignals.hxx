#ifndef QUELTU3D_EXAMPLES_TOOLSIGNALS_HXX
#define QUELTU3D_EXAMPLES_TOOLSIGNALS_HXX

#include <csignal>

namespace quelt {
namespace examples {

class ToolSignals
{
public:
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, which the tools report
    // like any other failed write, instead of ending them by SIGXFSZ with no word and no clean-up.
    static void IgnoreFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
};

} // namespace examples
} // namespace quelt

#endif
