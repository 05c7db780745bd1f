#pragma once

#include <QNetworkInformation>

// Whether the computer is online. There are no dial-up lines to watch: the connection is
// a permanent one, reported offline only when the system says so.
class cls_DetectConnection {
public:
    // False only while the system reports no network at all; a system that cannot tell
    // counts as connected.
    static bool of_IsConnected();
    static bool isConnected(QNetworkInformation::Reachability reachability) {
        return reachability != QNetworkInformation::Reachability::Disconnected;
    }
};
