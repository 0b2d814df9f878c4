#include <clocale>

#include <gtest/gtest.h>

// Numbers are read and written with the "C" locale's "." unless a test says otherwise.
int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
