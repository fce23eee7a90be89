// The platform's log: what the layers under the game write about themselves.
// Lines go to standard error while the log is switched on, which it is until
// the game says otherwise (SetLogFileEnabled in platform.h).
#pragma once

int IsLogEnabled();
// Writes the text as it stands (no line break is added) while the log is on.
void WriteLogText(const char* text);
