import QtQuick

Label {
    size: Theme.title
    bold: true
    lineHeight: 1.2
    align: Qt.AlignHCenter
}
