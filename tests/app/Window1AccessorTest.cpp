// The single-instance accessor of the main window: found again from inside
// its own open event, built once while open, built afresh after a close.
#include "Window1Fixture.h"

#include <QMainWindow>

#include <memory>

namespace {
class Window1AccessorTest : public Window1Fixture {};

// A main window that notes what the accessor and the list of open windows
// answer while its open event runs.
class OpenProbeWindow : public Window1 {
public:
    Ref<Window1> accessorDuringOpen;
    std::size_t openWindowsDuringOpen = 0;
    std::int64_t canvasWidthDuringOpen = 0;

protected:
    void Event_Open() override
    {
        accessorDuringOpen = Window1::instance();
        openWindowsDuringOpen = OpenWindows().size();
        canvasWidthDuringOpen = Canvas1()->Width();
        Window1::Event_Open();
    }
};

TEST_F(Window1AccessorTest, InsideItsOpenEventTheAccessorAnswersTheWindowBeingBuilt)
{
    auto window = std::make_shared<OpenProbeWindow>();
    window->Construct();
    settle();

    EXPECT_EQ(window->accessorDuringOpen.get(), window.get());
    EXPECT_EQ(window->openWindowsDuringOpen, 1u);
    EXPECT_EQ(window->canvasWidthDuringOpen, 636) << "all controls exist before the open event";
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(Window1::instance().get(), window.get());
}

TEST_F(Window1AccessorTest, TheFirstCallBuildsAndOpensOneVisibleWindow)
{
    ASSERT_TRUE(OpenWindows().empty());
    Ref<Window1> window = Window1::instance();
    ASSERT_TRUE(window);
    ASSERT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(OpenWindows().front().get(), window.get());
    EXPECT_EQ(RuntimeGetImplicitWindow(Window1::runtimeClassName).get(), window.get());
    EXPECT_TRUE(window->host().isVisible());
    EXPECT_EQ(Globals::gw, 636);
    EXPECT_EQ(Globals::gh, 553);
}

TEST_F(Window1AccessorTest, ASecondCallWhileOpenBuildsNothing)
{
    Ref<Window1> first = openMainWindow();
    const auto blackSys = Globals::myBlackSys;
    const auto redSys = Globals::myRedSys;
    const auto blackThing = Globals::myBlackThing;
    const auto redThing = Globals::myRedThing;
    const auto pageSetup = Globals::myPrinterSetup;
    QMainWindow* host = &first->host();
    Globals::gw = 0; // an open event would record the canvas size again

    Ref<Window1> second = Window1::instance();

    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(&second->host(), host);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(Globals::myBlackSys, blackSys);
    EXPECT_EQ(Globals::myRedSys, redSys);
    EXPECT_EQ(Globals::myBlackThing, blackThing);
    EXPECT_EQ(Globals::myRedThing, redThing);
    EXPECT_EQ(Globals::myPrinterSetup, pageSetup);
    EXPECT_EQ(Globals::gw, 0);
}

TEST_F(Window1AccessorTest, AfterACloseANewWindowGetsFreshObjectsAndKeepsTheOtherState)
{
    using namespace Globals;
    Ref<Window1> first = openMainWindow();
    // Held here, so no new object can take an old one's address.
    const auto blackSys = myBlackSys;
    const auto redSys = myRedSys;
    const auto blackThing = myBlackThing;
    const auto redThing = myRedThing;
    const auto pageSetup = myPrinterSetup;

    // The user changes controls and state before closing the window.
    first->CheckBox1()->setValue(true);
    first->BlackLengthSlider()->setValue(2);
    first->TimeSlider()->setValue(600); // its handler sets theTime to 100
    first->UnitSlider()->setValue(6);   // its handler sets stUnits to 6
    sinPhi = -0.3;
    ourSystem = 1;
    Nx = 250;
    Ny = 260;
    Mx = 10;
    My = 20;
    printerSetupDone = true;
    inProjectingMode = true;
    inKoordDragMode = true;
    gw = 1;
    gh = 2;
    first->Close();
    first = nullptr;
    settle();
    ASSERT_TRUE(OpenWindows().empty());
    ASSERT_FALSE(RuntimeGetImplicitWindow(Window1::runtimeClassName));

    Ref<Window1> second = openMainWindow();
    ASSERT_TRUE(second);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_TRUE(second->host().isVisible());

    // Fresh diagram objects and page setup.
    EXPECT_NE(myBlackSys, blackSys);
    EXPECT_NE(myRedSys, redSys);
    EXPECT_NE(myBlackThing, blackThing);
    EXPECT_NE(myRedThing, redThing);
    EXPECT_NE(myPrinterSetup, pageSetup);
    EXPECT_TRUE(myBlackSys && myRedSys && myBlackThing && myRedThing && myPrinterSetup);

    // The controls are back at their layout values.
    EXPECT_FALSE(second->CheckBox1()->Value());
    EXPECT_EQ(second->BlackLengthSlider()->Value(), 6);
    EXPECT_EQ(second->TimeSlider()->Value(), 572);
    EXPECT_EQ(second->UnitSlider()->Value(), 3);
    EXPECT_EQ(second->SpeedSlider()->Value(), 32);
    EXPECT_EQ(second->Label1()->Caption(), "10 ns");

    // The open event redid its own part only.
    EXPECT_EQ(stUnits, 6);
    EXPECT_EQ(x_Val, 3);
    EXPECT_EQ(x_units, " km");
    EXPECT_EQ(y_val, 10);
    EXPECT_EQ(y_units, " us");
    EXPECT_FALSE(inProjectingMode);
    EXPECT_FALSE(inKoordDragMode);
    EXPECT_EQ(gw, 636);
    EXPECT_EQ(gh, 553);
    // Everything else stays as it was.
    EXPECT_EQ(sinPhi, -0.3);
    EXPECT_EQ(ourSystem, 1);
    EXPECT_EQ(theTime, 100);
    EXPECT_EQ(Nx, 250);
    EXPECT_EQ(Ny, 260);
    EXPECT_EQ(Mx, 10);
    EXPECT_EQ(My, 20);
    EXPECT_TRUE(printerSetupDone);
    EXPECT_FALSE(speedEditFlag);
}

TEST_F(Window1AccessorTest, ClosingTheWindowTakesItOffTheListOfOpenWindows)
{
    Ref<Window1> window = openMainWindow();
    window->host().close(); // as the close box does
    settle();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_FALSE(RuntimeGetImplicitWindow(Window1::runtimeClassName));
}
} // namespace
