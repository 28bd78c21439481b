#pragma once
// Takes the place of the desktop's file manager in window tests: the folders
// and files that the program asks the desktop to open are recorded instead.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class TOpenedUrls : public QObject {
    Q_OBJECT
public:
    TOpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~TOpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl& url) { Urls += url; }
};
