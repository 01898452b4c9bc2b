import QtQuick

// A label that keeps to one line: it shrinks to its width, and only then ends in an ellipsis.
Label {
    maxLines: 1
    minSize: size * 0.66
    align: Qt.AlignVCenter
}
