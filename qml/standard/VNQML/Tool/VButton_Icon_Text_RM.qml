import QtQuick 2.12

// A tile whose image fills it, with an optional delete badge shown by a press held for one
// second (useRMrect). While the badge shows, the release of that press is swallowed; pressing
// the badge emits pressrm, pressing the tile hides it.
IconTextTileCore {
    fillsImage: true
    captionTopPadding: 5
    captionGap: tag_posi_type === 0 ? 7 : 0
    captionVerticalAlignment: Text.AlignTop
}
