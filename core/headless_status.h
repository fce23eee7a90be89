#pragma once

#include <string>

// "frames=N scene=S stage=T timer=U score=X lives=L warnings=W hash=H"
std::string HeadlessStatusLine();
