import QtQuick

Reaction {
    kind: "Heart_Rainbow"
    level: 2
}
