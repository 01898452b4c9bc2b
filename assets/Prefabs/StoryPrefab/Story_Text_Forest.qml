import "Pieces"

TextStory {
    backdrop: "Stories/Story_Text_Forest.svg"
}
