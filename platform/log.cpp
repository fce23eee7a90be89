/*
 * Holds the platform log's on/off switch; while it is on, WriteLogText copies text to standard
 * error unchanged.
 */
#include "platform/log.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

bool LogEnabled = true;

}  // namespace

int SetLogFileEnabled(int enabled) {
  LogEnabled = enabled != 0;
  return 0;
}

int IsLogEnabled() { return LogEnabled ? 1 : 0; }

void WriteLogText(const char* text) {
  if (!LogEnabled || text == nullptr) return;
  std::fputs(text, stderr);
}
