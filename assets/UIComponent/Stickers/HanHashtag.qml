import QtQuick

// Chinese tags are short, and their characters need more room.
Hashtag {
    size: 88
}
