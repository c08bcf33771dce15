#include "Label.h"

#include "CaptionFit.h"
#include "LabelWidget.h"

#include <QLabel>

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

void Label::paintGroundItself()
{
    widget().setAttribute(Qt::WA_OpaquePaintEvent);
}

std::string Label::Caption() const
{
    (void)widget(); // a label whose window has gone has no caption
    return caption_;
}

void Label::setCaption(const std::string& caption)
{
    auto& label = widgetAs<QLabel>();
    // The read-outs are rewritten with the same texts on every paint while
    // an event is marked; fitting them again would find the same.
    if (caption == caption_)
        return;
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
