import "Pieces"

TextStory {
    backdrop: "Stories/Story_Text_Mountain.svg"
}
