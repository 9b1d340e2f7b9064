/* Holds a Wine session open for a whole test run. Wine stops its own
 * services and its desktop whenever no program of the session runs, and the
 * next program to start brings them up again: tests that start while that
 * happens wait on it, and the services they started hold the test's output
 * open after it ends. While this program runs, they are up once, started
 * here with no test's output. It makes the desktop, says "ready" and sleeps
 * until the session's server is stopped. */
#include <stdio.h>
#include <windows.h>

int main(void)
{
    if (!GetDesktopWindow())
        return 1;
    /* A window of its own, as every Qt program makes for its event loop. */
    if (!CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL))
        return 1;
    puts("ready");
    fflush(stdout);
    for (;;)
        Sleep(INFINITE);
}
