import QtQuick
import Glimmercast

// Text. Give it `text`, or a `textId` of the UI texts, which follows the language. It wraps once it has a width.
TextAdjustment {
    color: Theme.ink
    size: Theme.body
}
