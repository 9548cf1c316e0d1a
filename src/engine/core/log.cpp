/*
 * Sends each log line to the newest capture, or to stderr when there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

bool isVerbose = false;
LogCapture* capture = nullptr;

}  // namespace

// Captures form a chain through outer_, so they must end in reverse order of creation.
LogCapture::LogCapture() : outer_(std::exchange(capture, this)) {}

LogCapture::~LogCapture() { capture = outer_; }

void Log::SetVerbose(bool verbose) { isVerbose = verbose; }

void Log::Write(Severity severity, std::string_view text) {
  const bool isInfo = severity == Severity::Info;
  const bool isError = severity == Severity::Error;
  // A capture keeps infos even when not verbose.
  if (capture) {
    (isInfo ? capture->infos : isError ? capture->errors : capture->warnings).emplace_back(text);
  } else if (!isInfo || isVerbose) {
    const char* label = isInfo ? "info" : isError ? "error" : "warning";
    std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(text.size()), text.data());
  }
}

}  // namespace Engine
