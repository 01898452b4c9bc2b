import "Pieces"

TextStory {
    backdrop: "Stories/Story_Default.svg"
}
