import QtQuick

Reaction {
    kind: "Emoji"
    level: 1
}
