#pragma once

#include <KivBase/Export.h>

#include <iosfwd>

namespace KIV_BASE {

enum class KivLogLevel { Error = 0, Warning = 1, Info = 2 };

/// Sends the visitors' log lines to `sink`, or nowhere if it is null, and gives the sink that it
/// replaces: std::clog at first. The stream must live until it is replaced.
KIVBASE_API std::ostream* SetLogSink(std::ostream* sink);

}  // namespace KIV_BASE
