// Stand-in for the game while the window is not built: prints the working directory it was given.
#include <filesystem>
#include <iostream>

int main()
{
    std::cout << std::filesystem::current_path().string() << '\n';
    return 0;
}
