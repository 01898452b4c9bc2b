import QtQuick

Reaction {
    kind: "Flower"
    level: 4
}
