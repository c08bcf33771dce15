// Test entry for every test program that needs Qt: widgets run headless on
// the offscreen platform unless the caller chose another.
#include "HeadlessQt.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    chooseOffscreenUnlessSet();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    useProgramStyle();
    return RUN_ALL_TESTS();
}
