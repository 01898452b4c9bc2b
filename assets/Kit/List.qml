import QtQuick

// A long list, which builds only the rows in view.
ListView {
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    // Rows beyond the view would be built over several frames of wall time.
    cacheBuffer: 0
    clip: true
}
