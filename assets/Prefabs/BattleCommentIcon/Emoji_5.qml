import QtQuick

Reaction {
    kind: "Emoji"
    level: 5
}
