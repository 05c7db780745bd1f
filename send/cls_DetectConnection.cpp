/*
 * Reports the computer online unless Qt's network information says disconnected.
 */
#include "send/cls_DetectConnection.h"

bool cls_DetectConnection::of_IsConnected() {
    // With no backend to ask, the computer counts as online.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadDefaultBackend()) return true;
    return isConnected(QNetworkInformation::instance()->reachability());
}
