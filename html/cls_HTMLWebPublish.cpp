/*
 * Keeps one shared set of web-card switches and turns them into the base addresses saved pages
 * use: the server address and its Picture/ and Sound/ folders, only when saving for web outside a
 * test.
 */
#include "html/cls_HTMLWebPublish.h"

cls_HTMLWebPublish &cls_HTMLWebPublish::instance() {
    static cls_HTMLWebPublish publish;
    return publish;
}

QString cls_HTMLWebPublish::WebRoot() const {
    return SaveForWeb && !IsTesting ? ServerAddress : QString();
}

QString cls_HTMLWebPublish::PicturePath() const {
    const QString root = WebRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("Picture/");
}

QString cls_HTMLWebPublish::SoundPath() const {
    const QString root = WebRoot();
    return root.isEmpty() ? QString() : root + QStringLiteral("Sound/");
}

void cls_HTMLWebPublish::of_Set(bool saveForWeb, bool forEmail, bool isTesting) {
    SaveForWeb = saveForWeb;
    ForEmail = forEmail;
    IsTesting = isTesting;
}
