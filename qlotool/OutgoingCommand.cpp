/*
 * Writes into a folder what sending a package as an attachment would send, then prints each path
 * written; the runner path is printed only when one was made.
 */
#include "qlotool/Commands.h"

#include "send/OutgoingPackage.h"

#include <QDir>

namespace qlotool {

int outgoing(Console &console, const QString &mailFile, const QString &folder, bool withRunner) {
    // As web does, a missing folder is made.
    if (!QDir().mkpath(folder)) {
        console.err << "qlotool: cannot make the folder " << folder << Qt::endl;
        return Failed;
    }
    OutgoingPackage::Files files;
    // A nonzero build result gives exit code 2.
    if (OutgoingPackage::of_Build(mailFile, folder, withRunner, files) != 0) return Failed;
    console.out << files.package << '\n';
    if (!files.runner.isEmpty()) console.out << files.runner << '\n';
    console.out.flush();
    return Success;
}

} // namespace qlotool
