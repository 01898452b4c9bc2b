import QtQuick

// A step of a clip: takes a puppet to a pose. What is not named goes back to rest.
ParallelAnimation {
    id: pose

    property Puppet of
    property int ms: 120
    property int ease: Easing.OutQuad
    property real strike: 0
    property real squash: 0
    property real lift: 0
    property real slide: 0
    property real lean: 0
    property real size: 1

    NumberAnimation {
        target: pose.of
        property: "strike"
        to: pose.strike
        duration: pose.ms
        easing.type: pose.ease
    }
    NumberAnimation {
        target: pose.of
        property: "squash"
        to: pose.squash
        duration: pose.ms
        easing.type: pose.ease
    }
    NumberAnimation {
        target: pose.of
        property: "lift"
        to: pose.lift
        duration: pose.ms
        easing.type: pose.ease
    }
    NumberAnimation {
        target: pose.of
        property: "slide"
        to: pose.slide
        duration: pose.ms
        easing.type: pose.ease
    }
    NumberAnimation {
        target: pose.of
        property: "lean"
        to: pose.lean
        duration: pose.ms
        easing.type: pose.ease
    }
    NumberAnimation {
        target: pose.of
        property: "size"
        to: pose.size
        duration: pose.ms
        easing.type: pose.ease
    }
}
