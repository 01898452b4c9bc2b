import "Pieces"

TextStory {
    backdrop: "Stories/Story_Text_Night.svg"
    dark: true
}
