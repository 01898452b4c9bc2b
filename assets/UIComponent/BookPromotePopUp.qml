import QtQuick
import Glimmercast
import Kit

UIBookPromote {
    id: page
    uiType: UIControllerBasic.PopUp

    Dialog {
        closeName: "Close"
        spacing: 34
        onCloseTapped: page.Close()

        Picture {
            width: parent.width
            height: 550
            source: "NewsfeedPicture/Post_Book.svg"
            fill: Picture.Crop
            radius: Theme.radius
        }
        Heading {
            width: parent.width
            textId: 17600
        }
        Label {
            width: parent.width
            textId: 17601
            align: Qt.AlignHCenter
            color: Theme.muted
        }
        Button {
            objectName: "OnClickOpen"
            width: parent.width
            icon: "open_in_new"
            textId: 17602
            onTapped: page.OnClickOpen()
        }
    }
}
