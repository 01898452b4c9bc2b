pragma Singleton
import QtQuick

// The colours, sizes and layers that every template draws with.
QtObject {
    readonly property color night: "#262334"
    readonly property color ink: "#383250"
    readonly property color paper: "#F6F4FA"
    readonly property color pink: "#E94A83"
    readonly property color violet: "#8061A7"
    readonly property color sky: "#4CBEED"
    readonly property color gold: "#FAB32A"
    readonly property color green: "#6FB55F"
    readonly property color red: "#F0514D"
    readonly property color orange: "#FF8A4C"
    readonly property color ember: "#CC4A26"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#14121D"
    readonly property color clear: "transparent"
    // On light ground: quiet text, rules and wells, and a wash of pink.
    readonly property color muted: "#7E7894"
    readonly property color mist: "#E7E3F0"
    readonly property color blush: "#FDEAF1"
    // On dark ground: quiet text, and what is raised from a panel.
    readonly property color lilac: "#B9B0D4"
    readonly property color dusk: "#4D4569"
    readonly property color shade: "#B314121D"
    // The kinds of level on the map and in its filter, and a filter that is off.
    readonly property var levelKinds: ({
            "ALL": Qt.rgba(0.24, 0.22, 0.38, 1),
            "STORY": Qt.rgba(0.88, 0.3, 0.5, 1),
            "WEEKLYMISSION": Qt.rgba(0.97, 0.69, 0.16, 1),
            "DAILYMISSION": Qt.rgba(0.25, 0.61, 0.54, 1),
            "SIDESTORY": Qt.rgba(0.18, 0.51, 0.45, 1),
            "NEWYEARSTORY": Qt.rgba(0.92, 0.35, 0.26, 1),
            "EVENTDAILYMISSION": orange,
            "PRIDEPARADE": violet,
            "PANDEMIC": Qt.rgba(0.44, 0.8, 0.88, 1)
        })
    readonly property color off: Qt.rgba(0.5, 0.5, 0.5, 1)
    // Text sizes.
    readonly property int caption: 34
    readonly property int body: 42
    readonly property int large: 50
    readonly property int title: 62
    readonly property int huge: 96
    // Distances.
    readonly property int touch: 120
    readonly property int margin: 42
    readonly property int gap: 24
    readonly property int radius: 36
    readonly property int topBar: 160
    readonly property int tabBar: 180
    // Milliseconds.
    readonly property int quick: 110
    readonly property int slide: 260
    // A page's z. Each kind of page has its layer; a template may choose another.
    readonly property int pageLayer: 0
    readonly property int barLayer: 10
    readonly property int stackedLayer: 20
    readonly property int popupLayer: 30
    readonly property int bannerLayer: 40

    function alpha(color, opacity) {
        return Qt.rgba(color.r, color.g, color.b, opacity);
    }
}
