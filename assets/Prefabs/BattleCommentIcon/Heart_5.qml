import QtQuick

Reaction {
    kind: "Heart"
    level: 5
}
