import QtQuick

Reaction {
    kind: "Gift"
    level: 5
}
