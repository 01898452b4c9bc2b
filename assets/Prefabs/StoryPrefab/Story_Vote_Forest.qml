import "Pieces"

VoteStory {
    backdrop: "Stories/Story_Vote_Forest.svg"
}
