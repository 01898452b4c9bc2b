import QtQuick

Reaction {
    kind: "Gift"
    level: 3
}
