import QtQuick
import Glimmercast
import Kit

// An enemy. Beaten, it reels with stars round its head and goes home.
EnemyView {
    id: figure

    property url folder
    // The top of its head.
    property real crown: 0
    property alias pace: puppet.pace
    property alias hover: puppet.hover
    property alias shadowWidth: puppet.shadowWidth
    default property alias limbs: puppet.limbs
    property bool beaten: false

    width: 420
    height: 420
    headAnchor: head

    Connections {
        // One clip at a time, and nothing interrupts the last.
        function onTriggered(name) {
            const clip = {
                "Attack": attack,
                "Cast": cast,
                "Hit": hit,
                "Die": die
            }[name];
            if (!clip || figure.beaten)
                return;
            [attack, cast, hit].forEach(other => other.stop());
            figure.beaten = clip === die;
            puppet.hurt = clip === hit || clip === die;
            clip.start();
            if (puppet.hurt)
                flash.restart();
        }

        target: figure
    }
    Picture {
        id: aura
        visible: cast.running
        source: "Prefabs/Puppet/Aura.svg"
        anchors.centerIn: parent
        width: parent.width * 1.2
        height: width
    }
    Puppet {
        id: puppet
    }
    Item {
        id: head
        x: figure.width / 2
        y: figure.crown - 1.5 * puppet.hover
    }
    Repeater {
        model: figure.beaten ? 4 : 0

        Picture {
            readonly property real turn: 4 * puppet.time + index * Math.PI / 2
            source: "Prefabs/Puppet/Star.svg"
            x: head.x - 32 + puppet.slide + 120 * Math.cos(turn)
            y: head.y + 50 + 30 * Math.sin(turn)
            width: 64
            height: 64
            opacity: puppet.opacity
        }
    }
    MouseArea {
        objectName: "OnClickEnemy"
        enabled: !figure.beaten
        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        onClicked: figure.OnClickEnemy()
    }

    NumberAnimation {
        id: flash
        target: puppet
        property: "flash"
        from: 0.95
        to: 0
        duration: 240
        easing.type: Easing.InQuad
    }
    SequentialAnimation {
        id: attack
        Pose {
            of: puppet
            ms: 110
            strike: -1
            squash: 0.12
            lean: -6
            size: 0.96
        }
        Pose {
            of: puppet
            ms: 100
            strike: 1
            squash: -0.05
            lean: 5
            lift: -90
            size: 1.34
        }
        PauseAnimation {
            duration: 70
        }
        Pose {
            of: puppet
            ms: 240
            ease: Easing.InOutQuad
        }
    }
    ParallelAnimation {
        id: cast
        NumberAnimation {
            target: aura
            property: "scale"
            from: 0.4
            to: 1.15
            duration: 560
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: aura
            property: "rotation"
            from: 0
            to: 70
            duration: 560
        }
        NumberAnimation {
            target: aura
            property: "opacity"
            from: 1
            to: 0
            duration: 560
            easing.type: Easing.InCubic
        }
        SequentialAnimation {
            Pose {
                of: puppet
                ms: 100
                squash: 0.14
                strike: 0.3
            }
            Pose {
                of: puppet
                ms: 200
                squash: -0.09
                lift: 56
                strike: -1
            }
            Pose {
                of: puppet
                ms: 150
                squash: 0.06
                ease: Easing.InQuad
            }
            Pose {
                of: puppet
                ms: 110
            }
        }
    }
    SequentialAnimation {
        id: hit
        Pose {
            of: puppet
            ms: 50
            squash: 0.14
            lean: 10
            slide: 24
            lift: 14
            strike: -0.5
        }
        Pose {
            of: puppet
            ms: 110
            squash: -0.04
            lean: -5
            slide: -10
        }
        Pose {
            of: puppet
            ms: 220
            ease: Easing.OutBack
        }
        PropertyAction {
            target: puppet
            property: "hurt"
            value: false
        }
    }
    SequentialAnimation {
        id: die
        Pose {
            of: puppet
            ms: 130
            squash: -0.1
            lift: 50
            lean: 12
            strike: -1
        }
        Pose {
            of: puppet
            ms: 170
            squash: 0.16
            lean: -13
            strike: 0.6
            ease: Easing.InQuad
        }
        Pose {
            of: puppet
            ms: 170
            squash: 0.08
            lean: 9
            strike: 0.8
        }
        ParallelAnimation {
            Pose {
                of: puppet
                ms: 400
                lean: -84
                slide: 70
                lift: 30
                size: 0.7
                strike: 1
                ease: Easing.OutBounce
            }
            NumberAnimation {
                target: puppet
                property: "opacity"
                to: 0
                duration: 420
                easing.type: Easing.InQuart
            }
        }
        PropertyAction {
            target: puppet
            property: "visible"
            value: false
        }
    }
}
