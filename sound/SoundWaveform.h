#pragma once

#include <QList>
#include <QWidget>

// The recording drawn as its loudness over time, with the play position and the bookmark.
class SoundWaveform : public QWidget {
    Q_OBJECT

public:
    explicit SoundWaveform(QWidget *parent = nullptr);

    // levels: 0 to 1, one for each slice of the width; positions in milliseconds.
    void setLevels(const QList<float> &levels);
    void setPositions(int position, int bookmark, int length);
    const QList<float> &levels() const { return m_levels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int xFor(int ms) const;

    QList<float> m_levels;
    int m_position = 0;
    int m_bookmark = 0;
    int m_length = 0;
};
