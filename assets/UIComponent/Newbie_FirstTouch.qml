import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 13400
        picture: "NewsfeedPicture/Post_Welcome.svg"
    }
    Step {
        textId: 13402
        target: "OnClickMessage"
    }
    Step {
        textId: 13404
        target: "OnClickLiveStream"
    }
}
