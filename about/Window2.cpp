/*
 * Handles the About window's link and picture: both share the cursor handlers for entering and
 * leaving, accept a press so the release follows, and each release opens a web page or a new mail.
 * When the canvas is built it gets the cached picture as its backdrop.
 */
#include "Window2.h"

#include "AboutFacts.h"
#include "Pemo2020.h"
#include "Runtime.h"
#include "SingleInstance.h"

Ref<Window2> Window2::instance()
{
    return SingleInstance<Window2>();
}

void Window2::StaticText2_MouseEnter(Control& sender)
{
    sender.setMouseCursor(MouseCursor::FingerPointer);
}

void Window2::StaticText2_MouseExit(Control& sender)
{
    sender.setMouseCursor(MouseCursor::StandardPointer);
}

bool Window2::StaticText2_MouseDown(Control&, std::int64_t, std::int64_t)
{
    return true;
}

void Window2::StaticText2_MouseUp(Label&, std::int64_t, std::int64_t)
{
    // The page is the scheme followed by the exact text the link shows.
    ShowURL(std::string(AboutFacts::WebScheme) + AboutFacts::LinkText);
}

void Window2::Canvas1_MouseUp(::Canvas&, std::int64_t, std::int64_t)
{
    ShowURL(std::string("mailto:") + AboutFacts::MailAddress);
}

void Window2::BeforeControlProperties(Control& control)
{
    // The picture is asked for once per new window, after both labels are
    // complete; none leaves the canvas empty.
    if (Ref<::Canvas> canvas = Canvas1(); canvas.get() == &control)
        canvas->setBackdrop(Pemo2020());
}

std::vector<std::string> Window2::ImplementedEvents() const
{
    return {"Layout", "CreateControls"};
}
