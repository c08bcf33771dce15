#pragma once
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

// Takes the place of the desktop's browser and mail program for a scheme
// while it lives, keeping the URLs it is handed.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString& scheme) : scheme_(scheme)
    {
        QDesktopServices::setUrlHandler(scheme_, this, "take");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }

    std::vector<QUrl> urls;

public slots:
    void take(const QUrl& url) { urls.push_back(url); }

private:
    QString scheme_;
};
