#pragma once
// The kit's run loop: starts Qt and runs until the last form is closed.
namespace kit {

int runApplication(int& argc, char** argv);

} // namespace kit
