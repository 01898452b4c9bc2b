import QtQuick

Bubble {
}
