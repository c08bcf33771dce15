// The About window's two links: the pointing hand over the link and the
// picture, the arrow after leaving, and one URL handed to the desktop for each
// left release after a press on them; other buttons and the other controls
// hand on nothing.
#include "AboutFixture.h"

#include "CanvasPaintCounter.h"
#include "UrlCatcher.h"
#include "Window2Layout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace {

// Each test starts with the About window opened by a real click on the main window's button.
class AboutLinksTest : public AboutFixture {
protected:
    void SetUp() override
    {
        AboutFixture::SetUp();
        about = openAbout();
        // Stops the test here if the window did not open, so no test body uses an empty reference.
        ASSERT_TRUE(about);
    }

    void TearDown() override
    {
        // The test lets go of its reference before the base teardown, so only the runtime's list
        // of open windows still holds the About window.
        about = nullptr;
        AboutFixture::TearDown();
    }

    QWidget& widgetOf(const char* name) const { return about->ControlByName(name)->widget(); }

    // Sends an enter event straight to the widget at (3, 3) in its own pixels, with no real
    // pointer movement, so only the control's enter handler sets the cursor.
    static void enter(QWidget& widget)
    {
        const QPointF at(3, 3);
        QEnterEvent event(at, at, widget.mapToGlobal(at));
        QApplication::sendEvent(&widget, &event);
    }

    static void leave(QWidget& widget)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&widget, &event);
    }

    Ref<Window2> about;
};

TEST_F(AboutLinksTest, ThePointingHandOverTheLinkAndThePictureTheArrowAfterLeavingNothingRedrawn)
{
    // The link text and the picture must act alike.
    for (const char* name : {"StaticText2", "Canvas1"}) {
        SCOPED_TRACE(name);
        QWidget& widget = widgetOf(name);
        const QColor colour = widget.palette().color(QPalette::WindowText);
        CanvasPaintCounter paints(widget);

        enter(widget);
        // Qt sets this attribute only for a cursor set on this widget itself, not for one it shows
        // from a parent.
        EXPECT_TRUE(widget.testAttribute(Qt::WA_SetCursor)) << "set on the control itself";
        EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
        leave(widget);
        EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);

        // Processes the pending events, so any queued repaint would show in the count.
        settle();
        EXPECT_EQ(paints.paints(), 0) << "hovering redraws nothing";
        EXPECT_EQ(widget.palette().color(QPalette::WindowText), colour) << "the link keeps its colour";
    }
    // Controls that are not links must never get a cursor of their own.
    for (const char* name : {"Rectangle1", "StaticText1"}) {
        enter(widgetOf(name));
        EXPECT_FALSE(widgetOf(name).testAttribute(Qt::WA_SetCursor)) << name << " has no cursor of its own";
        leave(widgetOf(name));
    }
    EXPECT_FALSE(about->content().testAttribute(Qt::WA_SetCursor)) << "never on the window";
    EXPECT_FALSE(about->host().testAttribute(Qt::WA_SetCursor)) << "never on the window";
}

struct ClickCase {
    const char* control;
    Qt::MouseButton button;
    QPoint release; // where the button comes up, in the control's own pixels
    int clicks;
    std::vector<std::string> web;
    std::vector<std::string> mail;
};

const std::string webPage = "http://www.example.org";
const std::string mailTo = "mailto:author@example.org";

// Every press is at (5, 5). A left release even far outside the control, such as (400, -200),
// still hands on the URL, and two clicks hand it on twice. Right and middle buttons, and the
// controls that are not links, hand on nothing.
const ClickCase clickCases[] = {
    {"StaticText2", Qt::LeftButton, {20, 10}, 1, {webPage}, {}},
    {"StaticText2", Qt::LeftButton, {20, 10}, 2, {webPage, webPage}, {}},
    {"StaticText2", Qt::LeftButton, {400, -200}, 1, {webPage}, {}}, // released far away: still opened
    {"Canvas1", Qt::LeftButton, {100, 100}, 1, {}, {mailTo}},
    {"Canvas1", Qt::LeftButton, {-250, 300}, 1, {}, {mailTo}},
    {"StaticText2", Qt::RightButton, {20, 10}, 1, {}, {}},
    {"Canvas1", Qt::RightButton, {100, 100}, 1, {}, {}},
    {"Canvas1", Qt::MiddleButton, {100, 100}, 1, {}, {}},
    {"StaticText1", Qt::LeftButton, {20, 10}, 1, {}, {}},
    {"Rectangle1", Qt::LeftButton, {20, 200}, 1, {}, {}},
};

TEST_F(AboutLinksTest, EachLeftReleaseAfterAPressOnALinkHandsItsUrlToTheDesktopOnce)
{
    for (const ClickCase& c : clickCases) {
        SCOPED_TRACE(testing::Message() << c.control << " button " << c.button << " clicks " << c.clicks
                                        << " released at " << c.release.x() << ", " << c.release.y());
        // New catchers for each case, so every case starts with empty lists; web and mail URLs are
        // caught apart by scheme.
        UrlCatcher web(QStringLiteral("http"));
        UrlCatcher mail(QStringLiteral("mailto"));
        QWidget& widget = widgetOf(c.control);
        for (int i = 0; i < c.clicks; ++i) {
            QTest::mousePress(&widget, c.button, {}, QPoint(5, 5));
            QTest::mouseRelease(&widget, c.button, {}, c.release);
        }
        // After all the clicks, so every queued hand-over has arrived before the lists are read.
        settle();
        std::vector<std::string> webUrls, mailUrls;
        for (const QUrl& url : web.urls)
            webUrls.push_back(url.toString().toStdString());
        for (const QUrl& url : mail.urls)
            mailUrls.push_back(url.toString().toStdString());
        // An exact comparison, so the count is checked as well: a duplicate or missing hand-over
        // fails.
        EXPECT_EQ(webUrls, c.web);
        EXPECT_EQ(mailUrls, c.mail);
    }
}

// The link and the picture share one body for enter, exit and press; the two
// releases are different handlers. Connected in this order.
TEST(AboutConnections, EightConnectionsWithSharedBodiesForEnterExitAndPress)
{
    // The stored connection table itself, not the handlers of the open window.
    const auto connections = Window2LayoutConnections();
    std::vector<std::pair<std::string, Event>> order;
    for (const Connection& c : connections)
        order.emplace_back(c.control, c.event);
    // Order counts, since BuildControls adds each control's handlers in table order.
    EXPECT_EQ(order, (std::vector<std::pair<std::string, Event>>{
                         {"StaticText2", Event::MouseEnter}, {"StaticText2", Event::MouseExit},
                         {"StaticText2", Event::MouseDown}, {"StaticText2", Event::MouseUp},
                         {"Canvas1", Event::MouseEnter}, {"Canvas1", Event::MouseDown},
                         {"Canvas1", Event::MouseExit}, {"Canvas1", Event::MouseUp}}));
    ASSERT_EQ(connections.size(), 8u);
    // Equal makeHandler pointers mean that one function builds the handler for both controls.
    EXPECT_EQ(connections[4].makeHandler, connections[0].makeHandler) << "one MouseEnter body";
    EXPECT_EQ(connections[6].makeHandler, connections[1].makeHandler) << "one MouseExit body";
    EXPECT_EQ(connections[5].makeHandler, connections[2].makeHandler) << "one MouseDown body";
    // The releases differ because each one hands on a different URL.
    EXPECT_NE(connections[7].makeHandler, connections[3].makeHandler) << "two MouseUp handlers";
}
} // namespace
