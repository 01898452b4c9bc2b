import QtQuick
import "Guide"

Lesson {
    onOpened: SetPlainGuide()

    Step {
        textId: 13700
        picture: "NewsfeedPicture/Post_FirstStream.svg"
    }
    Step {
        textId: 13702
        target: "OnClickCardDeck,OnClickHeroInfo"
    }
    Step {
        textId: 13704
        target: "OnClickMessage"
    }
}
