import QtQuick
import Glimmercast as Game
import Kit

// A comment that crosses the screen from right to left.
Game.BulletComment {
    id: bullet

    Label {
        id: words
        y: -height / 2
        text: bullet.Comment
        size: 54
        bold: true
        color: Theme.white
        outlineColor: Theme.night
        outlineWidth: 5
    }
    SequentialAnimation {
        running: true
        NumberAnimation {
            target: words
            property: "x"
            from: 1125
            to: -words.width
            duration: 5500
        }
        ScriptAction {
            script: bullet.OnEnterDestroy()
        }
    }
}
