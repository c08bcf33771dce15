#include "Label.h"

#include "CaptionFit.h"
#include "Control.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
// A label that reports the mouse like any other control, for links.
class LabelWidget : public QLabel {
public:
    LabelWidget(Control& owner, QWidget* parent) : QLabel(parent), owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        EventArgs args{static_cast<std::int64_t>(event->position().x()), static_cast<std::int64_t>(event->position().y())};
        pressAccepted_ = owner_.raise(Event::MouseDown, args) && args.answer;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!pressAccepted_)
            return;
        pressAccepted_ = false;
        EventArgs args{static_cast<std::int64_t>(event->position().x()), static_cast<std::int64_t>(event->position().y())};
        owner_.raise(Event::MouseUp, args);
    }
    void enterEvent(QEnterEvent*) override { owner_.raise(Event::MouseEnter); }
    void leaveEvent(QEvent*) override { owner_.raise(Event::MouseExit); }

private:
    Control& owner_;
    bool pressAccepted_ = false;
};
} // namespace

Qt::Alignment Label::qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Default:
    case TextAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QWidget* Label::makeWidget(QWidget* parent)
{
    return new LabelWidget(*this, parent);
}

void Label::applySpecific(const ControlRecord& record)
{
    applyTextStyle(record);
    auto& label = widgetAs<QLabel>();
    label.setAlignment(record.multiline ? (qtAlignment(record.alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                                        : qtAlignment(record.alignment));
    label.setWordWrap(record.multiline);
    label.setTextFormat(Qt::PlainText);
    normalFont_ = label.font();
    setCaption(record.text);
}

std::string Label::Caption() const
{
    (void)widget(); // a label whose window has gone has no caption
    return caption_;
}

void Label::setCaption(const std::string& caption)
{
    auto& label = widgetAs<QLabel>();
    caption_ = caption;
    const QString text = QString::fromStdString(caption);
    if (label.wordWrap()) {
        label.setText(text);
        return;
    }
    const CaptionFit fit = CaptionFit::of(text, normalFont_, label.contentsRect().width() - 2 * label.margin());
    if (label.font() != fit.font)
        label.setFont(fit.font);
    label.setText(fit.text);
}
