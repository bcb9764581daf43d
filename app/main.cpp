/*
 * Hands the guide's program description to the platform and returns its exit status.
 */
#include "app/GuideProgram.h"
#include "platform/shell/ApplicationMain.h"

int main(int argc, char** argv) { return platform::UIApplicationMain(argc, argv, std::nullopt, guideProgram()); }
