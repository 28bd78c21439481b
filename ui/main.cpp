// The Corvantis window. (The window itself is still to come; until then this
// entry point points to the command-line converter.)

#include <cstdio>

int main()
{
    std::fputs("corvantis: the window is not there yet; use corvantis-cli\n", stderr);
    return 1;
}
