#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// An image control: shows a picture at its natural size, transparent where the picture is, at a
// position in twips within its window. Later siblings are drawn on top of earlier ones.
class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    // Loads the picture file key + ".p42"; the empty key (or a missing file) clears it.
    void loadPicture(const QString& key);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    // The key last loaded with loadPicture (empty after setPicture).
    const QString& pictureKey() const { return m_key; }

    void moveTwips(int leftTwips, int topTwips);
    int leftTwips() const;
    int topTwips() const;

private:
    QPixmap m_picture;
    QString m_key;
};
