// The host's trace stream: object classes, numbers and step names only, never personal data or
// amounts. On when the environment variable VARNEL_TRACE is set (to a file name, or "-" for
// standard error); the trace file is private to its owner. A change of the variable takes effect
// at the next line.
#pragma once
#include <string>

bool SteuTraceOn();
void SteuTrace(const std::string& line);

// The host's formatted trace: "{0}" and "{1}" in `format` are replaced by the two arguments.
void TraceInformation(const std::string& format, const std::string& arg0 = {}, const std::string& arg1 = {});
